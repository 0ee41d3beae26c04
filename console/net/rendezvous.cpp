// The rendezvous of consoles on the air: stations, their groups and the
// scope in which they meet (test namespace, product code, group, each
// hex-encoded so that any byte of a name is safe in a host name or a path),
// and the timed side of matching: hellos, keep-alives, forgetting hosts.
#include <algorithm>
#include <cstring>

#include "console/net/net_internal.h"

namespace console::net::internal {

std::string hex_encode(const void* data, size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    const auto* p = static_cast<const uint8_t*>(data);
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(kDigits[p[i] >> 4]);
        out.push_back(kDigits[p[i] & 15]);
    }
    return out;
}

std::string scope_key(const std::string& ns, const std::string& product, const uint8_t* group) {
    return hex_encode(ns.data(), ns.size()) + "-" + hex_encode(product.data(), product.size()) + "-" +
           hex_encode(group, 8);
}

Station* find_peer(const Station& self, const Mac& mac) {
    if (self.scope.empty()) return nullptr;
    for (auto& s : state().stations)
        if (s.get() != &self && s->mac == mac && s->scope == self.scope) return s.get();
    return nullptr;
}

void station_join(Station& s, const uint8_t* group) {
    if (s.in_group) station_leave(s);
    std::memcpy(s.group.data(), group, 8);
    s.in_group = true;
    s.scope = scope_key(state().ns, s.product, group);
    if (s.local) loopback_announce();
}

void station_leave(Station& s) {
    if (!s.in_group) return;
    if (s.matching) matching_stop_station(s);
    s.in_group = false;
    s.scope.clear();
    if (s.local) loopback_announce();
}

namespace {

bool hears(const Station& to, const Station& from) {
    return to.matching && !to.scope.empty() && to.scope == from.scope;
}

}  // namespace

void air_tick(uint64_t t) {
    State& st = state();
    // Hosts announce themselves to the entrants of their group.
    // (A console in another process sends its own hellos.)
    for (auto& h : st.stations) {
        if (!h->matching || h->mode != kMatchingHost || h->killed || h->remote) continue;
        if (h->next_hello_us > t) continue;
        h->next_hello_us = t + h->hello_us;
        for (auto& e : st.stations) {
            if (e.get() == h.get() || e->mode != kMatchingEntrant || !hears(*e, *h)) continue;
            if (e->remote) {
                loopback_match(*e, kMatchingHello, nullptr, 0);
                continue;
            }
            // A hello that is lost does not keep the host listed.
            if (!deliver(*e, *h, kMatchingHello, nullptr, 0)) continue;
            e->links.try_emplace(h->mac).first->second.last_heard_us = t;
        }
    }
    for (auto& s : st.stations) {
        if (!s->matching || s->remote) continue;
        for (auto it = s->links.begin(); it != s->links.end();) {
            Station* p = find_peer(*s, it->first);
            const bool alive = p != nullptr && p->matching && !p->killed;
            Link& l = it->second;
            if (l.state == LinkState::Listed) {
                // A host that stopped announcing itself is forgotten.
                if (t > l.last_heard_us + 2 * s->hello_us) {
                    it = s->links.erase(it);
                    continue;
                }
            } else if (alive) {
                l.last_heard_us = t;  // its keep-alives arrive
            } else if (t > l.last_heard_us + s->keepalive_us * s->keepalive_tries) {
                const Mac from = it->first;
                it = s->links.erase(it);
                Station ghost;
                ghost.mac = from;
                deliver(*s, ghost, kMatchingTimeout, nullptr, 0);
                continue;
            }
            ++it;
        }
    }
}

uint64_t air_next_due(uint64_t t) {
    uint64_t due = t + 50000;  // keep-alives are checked at least every 50 ms
    for (auto& h : state().stations)
        if (h->matching && h->mode == kMatchingHost && !h->killed && !h->remote) due = std::min(due, std::max(t, h->next_hello_us));
    return due;
}

}  // namespace console::net::internal
