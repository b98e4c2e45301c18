// A fragment of a test on the headless desktop.
#include "win16/harness.h"
#include "tests/docs/contexts/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace snippet {

TEST(Snippet, Compiles)
{
    harness::Desktop desktop(640, 480);
    HINSTANCE app = desktop.CreateInstance("APP");
    POINT down_arrow{}, thumb{};
    // SNIPPET
    (void)app;
    (void)down_arrow;
    (void)thumb;
}

} // namespace snippet
