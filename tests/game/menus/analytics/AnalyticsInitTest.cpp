/*
 * Checks what the analytics gateway sends by comparing whole recorded events, JSON included, in a
 * fake service. The fake is installed by a member initialiser, and so before the constructor body
 * makes the gateway.
 */
#include "game/menus/analytics/AnalyticsInit.h"

#include "support/EngineTest.h"
#include "support/FakeServices.h"

using namespace Engine;
using namespace Game;

namespace {

class AnalyticsGateway : public Testing::EngineTest {
protected:
    AnalyticsGateway()
    {
        Make<AnalyticsInit>([](AnalyticsInit& gateway) {
            // Too large for 32 bits, so a narrower field would show up in the expected text.
            gateway.IOS_APPSTORE_ID = 6'000'000'001;
            gateway.BRONTAVELL_GAME_ID = "id";
        });
    }

    std::string CommonFields()
    {
        return Format(R"("bundle_id":"{}","ios_appstore_id":6000000001,"brontavell_game_id":"id","app_version":"{}")",
                      App().BundleIdentifier(), App().Version());
    }

    Testing::FakeAnalytics& Service = Analytics::Install<Testing::FakeAnalytics>();
};

TEST_F(AnalyticsGateway, CollectsOnceTheServiceIsReadyAndAppendsTheCommonFields)
{
    EXPECT_EQ(Service.Environment, "production");
    EXPECT_FALSE(Service.IsCollecting);
    Service.OnInitialized.Invoke();
    EXPECT_TRUE(Service.IsCollecting);

    AnalyticsInit::LogEvent("own", {{"z", 1}});
    // The clashing name is one of the common fields. The event is refused whole, so only "own" is
    // recorded.
    EXPECT_THROW(AnalyticsInit::LogEvent("clash", {{"app_version", 1}}), std::invalid_argument);
    EXPECT_EQ(Service.Events, std::vector{"own {\"z\":1," + CommonFields() + "}"});
}

TEST_F(AnalyticsGateway, ReportsTheEndOnceWithTheTutorialStep)
{
    EXPECT_EQ(AnalyticsInit::CurrentTutorialStep(), -1);
    // With a second gateway made, quitting must still give a single event.
    Make<AnalyticsInit>();
    Step();
    AnalyticsInit::SetCurrentTutorialStep(4);
    App().Quit();
    EXPECT_EQ(Service.Events, std::vector{"session_end {\"tutorial_step\":4," + CommonFields() + "}"});
}

} // namespace
