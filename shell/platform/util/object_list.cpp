/*
 * Keeps the listed objects in a ring of nodes closed by a sentinel, so linking and unlinking need
 * no special case at either end. Both passes go through Walk, which counts its depth in walking_;
 * while that is above zero, Remove only empties nodes, and the outermost Walk sweeps them out when
 * it ends.
 */
#include "shell/platform/util/object_list.h"

CObjectList::CObjectList() : sentinel_(new Node{nullptr, nullptr, nullptr}) {
    sentinel_->next = sentinel_;
    sentinel_->previous = sentinel_;
}

CObjectList::~CObjectList() {
    Node* n = sentinel_->next;
    while (n != sentinel_) {
        Node* next = n->next;
        delete n;
        n = next;
    }
    delete sentinel_;
}

void CObjectList::Append(CListObject* object) {
    Node* n = new Node{sentinel_, sentinel_->previous, object};
    sentinel_->previous->next = n;
    sentinel_->previous = n;
}

void CObjectList::AppendAlive(CListObject* object) {
    Append(object);
    object->flags |= kListAlive | kListUpdatePass | kListDrawPass;
}

void CObjectList::Remove(CListObject* object) {
    for (Node* n = sentinel_->next; n != sentinel_; n = n->next) {
        if (n->object != object) continue;
        if (walking_ > 0) {
            // Walk may be standing on this node and still has to read its next, so deleting it
            // here would leave the pass on freed memory.
            n->object = nullptr;
            emptied_ = true;
        } else {
            n->previous->next = n->next;
            n->next->previous = n->previous;
            delete n;
        }
        return;
    }
}

// Emptied nodes awaiting the sweep are passed over, so this can be true while nodes are still
// linked.
bool CObjectList::Empty() const {
    for (Node* n = sentinel_->next; n != sentinel_; n = n->next)
        if (n->object != nullptr) return false;
    return true;
}

void CObjectList::Walk(int32_t pass, void (CListObject::*call)()) {
    ++walking_;
    // The next node is read after the call, so an object may change the flags
    // of others (and objects appended meanwhile are visited in this pass).
    for (Node* n = sentinel_->next; n != sentinel_; n = n->next) {
        CListObject* o = n->object;
        if (o != nullptr && (o->flags & kListAlive) && (o->flags & pass)) (o->*call)();
    }
    // A pass started inside another ends with walking_ at 1 and leaves the sweep to the outer one.
    if (--walking_ == 0 && emptied_) Sweep();
}

void CObjectList::Sweep() {
    emptied_ = false;
    Node* n = sentinel_->next;
    while (n != sentinel_) {
        Node* next = n->next;
        if (n->object == nullptr) {
            n->previous->next = next;
            next->previous = n->previous;
            delete n;
        }
        n = next;
    }
}

void CObjectList::UpdateAll() { Walk(kListUpdatePass, &CListObject::Update); }

void CObjectList::DrawAll() { Walk(kListDrawPass, &CListObject::Draw); }
