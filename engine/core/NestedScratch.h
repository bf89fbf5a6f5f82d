// Lists to fill and walk in code that callbacks may run again from inside the walk (a trigger
// message that switches a volume off sends exits, a touch handler raises events of its own): one
// list per nesting level, kept from use to use, so that a steady frame allocates nothing.
//
//   auto targets = scratch.Take();   // empty, and this level's alone until `targets` goes
//   targets->push_back(...);
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class NestedScratch {
public:
    class Lease {
    public:
        explicit Lease(NestedScratch& s)
            : scratch(s), list(s.depth < s.lists.size() ? s.lists[s.depth] : s.lists.emplace_back()) {
            ++scratch.depth;
            list.clear();
        }
        ~Lease() {
            list.clear();
            --scratch.depth;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return list; }
        std::vector<T>* operator->() { return &list; }

    private:
        NestedScratch& scratch;
        std::vector<T>& list;
    };

    Lease Take() { return Lease(*this); }

private:
    std::deque<std::vector<T>> lists; // a deque: a new level leaves the others where they are
    size_t depth = 0;
};

} // namespace engine
