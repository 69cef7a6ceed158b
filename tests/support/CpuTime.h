#pragma once

#include "engine/core/Format.h"

#include <ctime>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

namespace Testing {

/// Times `work` in processor time, which other programs on the machine do not stretch, prints the figure and expects it
/// within `budgetMs`. Sanitizers slow everything down, so there it only prints.
inline void ExpectWithin([[maybe_unused]] double budgetMs, std::string_view what, const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::cout << Engine::Format("{}: {:.2f} ms\n", what, milliseconds);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(milliseconds, budgetMs) << what;
#endif
}

} // namespace Testing
