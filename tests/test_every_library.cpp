// Every library of the suite linked whole into one program: a symbol with external linkage that
// two libraries define stops the build of this test with the linker's "multiple definition"
// error, long before two of those libraries meet in one program. At run time the test only
// checks that the libraries' start-up (their registrations) runs side by side.
#include <gtest/gtest.h>

#include "platform/window/front_end.h"
#include "platform/window/screen_font.h"

TEST(EveryLibrary, LinkedTogetherTheyStartSideBySide) {
    // The window front-end library registered its outline source and its front end.
    EXPECT_TRUE(korvane::window::haveOutlineGlyphSource());
    EXPECT_NE(korvane::window::createFrontEnd("headless"), nullptr);
}
