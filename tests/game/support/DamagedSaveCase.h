#pragma once

namespace Testing {

/// A saved count and its claim flag, each as the text of its file, and what a launch makes of them.
struct CountAndClaimCase {
    const char* Count;
    const char* Claim;
    int CountAfter;
    bool IsClaimedAfter;
};

} // namespace Testing
