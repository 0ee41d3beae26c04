// A list of objects that are updated and drawn together, in list order: a
// circular doubly linked list of nodes behind a sentinel node. The list owns
// its nodes, never the listed objects.
#pragma once
#include <cstdint>

// Flags of a listed object.
constexpr int32_t kListAlive = 0x8000;
constexpr int32_t kListUpdatePass = 0x1;
constexpr int32_t kListDrawPass = 0x2;

// What a list holds: an object with a flags word that answers the update
// pass (slot 1) and the draw pass (slot 2).
class CListObject {
public:
    virtual ~CListObject() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;

    int32_t flags = 0;
};

class CObjectList {
public:
    CObjectList();
    virtual ~CObjectList();
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;

    // Calls Update of every object that is alive and in the update pass.
    virtual void UpdateAll();
    // Calls Draw of every object that is alive and in the draw pass.
    virtual void DrawAll();

    // Links the object at the end; its flags are the owner's to set.
    void Append(CListObject* object);
    // Links the object at the end and marks it alive in both passes.
    void AppendAlive(CListObject* object);
    // Unlinks the object's first node. During a pass the node is only emptied
    // and unlinked when the pass is over, so an Update or Draw may remove any
    // object, itself included.
    void Remove(CListObject* object);
    bool Empty() const;

private:
    struct Node {
        Node* next;
        Node* previous;
        CListObject* object;
    };
    void Walk(int32_t pass, void (CListObject::*call)());
    void Sweep();

    Node* sentinel_;
    int walking_ = 0;
    bool emptied_ = false;
};
