// How far the stack has grown across the calls of a step that a loop runs again and again: a loop
// that nests itself for every step takes the step's frame further each time, one that goes on stays.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace teststack {

class StackGrowth {
public:
    explicit StackGrowth(std::ptrdiff_t flat) : flat_(flat) {}

    // Called from the step: notes where its frame stands, and says whether the stack is still flat,
    // within `flat` bytes of where the first call stood. The frame's own address on the thread's
    // stack, not that of a local: AddressSanitizer may give locals a frame of its own elsewhere (to
    // catch a use after return), a new one at each call.
    bool flatAtThisCall()
    {
        const auto at = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        first_ = first_ ? first_ : at;
        farthest_ = std::max(farthest_, std::ptrdiff_t(first_ > at ? first_ - at : at - first_));
        return farthest_ <= flat_;
    }
    std::ptrdiff_t farthest() const { return farthest_; }
    std::ptrdiff_t flat() const { return flat_; }

private:
    std::ptrdiff_t flat_;
    std::uintptr_t first_ = 0;
    std::ptrdiff_t farthest_ = 0;
};

}  // namespace teststack
