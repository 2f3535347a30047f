// The layout rules on the game's own content: the scenes, the shared parts (through the rooms)
// and the house ads pass them, and so does every room that is not on layout_pending.txt; a room
// on the list still fails them (else it is taken off).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/check/layout_check.h"
#include "app/check/text_fit.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"
#include "platform/sdl/text_raster.h"
#include "tests/support/shipped_font.h"

namespace contenttest {
namespace {

class Layout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        rt::Registry registry;
        game::registerClasses(registry);
        app::TextFit fit(kShippedFont);
        ASSERT_EQ(fit.problem(), "");
        findings_ = app::checkLayout(DOORS_SOURCE_DIR "/content", registry, fit);
        std::vector<std::string> problems;
        pending_ =
            app::readRoomList(DOORS_SOURCE_DIR "/tests/content/layout_pending.txt", problems);
        listProblems_ = problems;
    }
    static bool pending(int room) {
        return std::find(pending_.begin(), pending_.end(), room) != pending_.end();
    }
    static inline std::vector<app::LayoutFinding> findings_;
    static inline std::vector<int> pending_;
    static inline std::vector<std::string> listProblems_;
};

TEST_F(Layout, ScenesAdsAndRoomsNotPendingPassTheRules) {
    EXPECT_TRUE(listProblems_.empty()) << listProblems_.front();
    for (const app::LayoutFinding& f : findings_)
        if (f.room == 0 || !pending(f.room)) ADD_FAILURE() << f.line;
}

TEST_F(Layout, EveryPendingRoomStillBreaksARule) {
    std::map<int, int> perRoom;
    for (const app::LayoutFinding& f : findings_) ++perRoom[f.room];
    for (int room : pending_)
        EXPECT_GT(perRoom[room], 0) << "room " << room
                                    << " passes the layout rules now: take it off "
                                       "tests/content/layout_pending.txt";
}

}  // namespace
}  // namespace contenttest
