// The autoplayer's picture of a throw, frame by frame, against the real tongue.
#include "app/autoplay/tongue_course.h"

#include <gtest/gtest.h>

#include "app/autoplay/field_view.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/frog/power_up_controller.h"
#include "game/frog/tongue.h"
#include "tests/autoplay/emptied_campaign.h"

namespace snaptongue::app {
namespace {

using autoplaytest::EmptiedCampaign;

struct Case {
    const char* name;
    bool tap;
    float speed;  // the Hangry factor
};

class TongueCourseTest : public ::testing::TestWithParam<Case> {};

TEST_P(TongueCourseTest, FollowsTheTongueOutAndBack) {
    EmptiedCampaign field;
    if (GetParam().tap) field.UseTapMethod();
    auto* powerUps = field.scene().FindObjectOfType<PowerUpController>();
    Tongue& tongue = *field.scene().FindObjectOfType<Tongue>();
    const engine::Vec2 touch = engine::Camera::Main(field.scene())
                                   ->WorldToScreenPoint({11, GetParam().tap ? 7.f : 3.f, 0})
                                   .xy();
    // The first recoil after a change of speed is scaled by the change; the second is not.
    if (GetParam().speed != 1) powerUps->SetTongueSpeed(GetParam().speed);
    for (int throws = 0; throws < 2; ++throws) {
        field.game().TapAt(touch);  // released in the second frame: the throw leaves then
        ASSERT_EQ(tongue.TongueState(), Tongue::ETongueState::shooting);
        FieldWatcher watcher;
        const FieldView view = watcher.Look(field.scene());
        const float full = tongue.transform().LocalScale().y;  // not moved yet in its frame
        ASSERT_EQ(full, 0);
        int frame = 0;
        float factor = 0;  // the throw's length factor, read at full length
        std::vector<float> lengths;
        while (tongue.TongueState() != Tongue::ETongueState::still) {
            field.game().StepFrames(1);
            lengths.push_back(tongue.transform().LocalScale().y * view.tongue.length);
            if (tongue.TongueState() == Tongue::ETongueState::shooting)
                factor = std::max(factor, tongue.transform().LocalScale().y);
            ASSERT_LT(++frame, 200);
        }
        if (!GetParam().tap) {
            EXPECT_FLOAT_EQ(factor, Tongue::kPullDistancePercent);
        }
        const TongueCourse course(view.tongue, factor, view.frameTime);
        ASSERT_EQ(static_cast<int>(lengths.size()), course.RecoilEnd());
        for (int j = 1; j <= course.RecoilEnd(); ++j)
            EXPECT_NEAR(course.LengthAt(j), lengths[j - 1], 1e-4f) << "frame " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Throws, TongueCourseTest,
                         ::testing::Values(Case{"Throw", false, 1}, Case{"Tap", true, 1},
                                           Case{"HangryThrow", false, 3},
                                           Case{"HangryTap", true, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace snaptongue::app
