/*
 * Updates the text and the fill independently, each only when its widget is set. The text changes
 * at once even when the fill eases.
 */
#include "ui/widgets/progress_bar.h"

#include "platform/animation/tweens.h"
#include "platform/base/number_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"

void ProgressBar::SetProgress(int current, int total, bool smooth, float smoothDuration) {
    if (_txtProgress) {
        std::string text;
        if (!_strHeader.empty()) text = ProjectLocalisationFacade::GetLocalisedText(_strHeader) + "  ";
        text += NumberText::Format(std::int64_t{current}) + "/" + NumberText::Format(std::int64_t{total});
        _txtProgress->SetText(text);
    }
    if (Picture* fill = _imgProgressFill) {
        // The casts come before the division, as whole numbers would give 0 for 3 / 10.
        const float fraction = total == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total);
        auto set = [fill](float amount) {
            // Changes the amount in a copy of the whole state, so the other fill settings stay.
            ImageFill state = fill->Fill();
            state.amount = amount;
            fill->SetFill(state);
        };
        if (smooth)
            Tweens::To([fill] { return fill->Fill().amount; }, set, fraction, smoothDuration)
                .SetEase(Ease::InOutCubic)
                .SetTarget(*fill);
        else
            set(fraction);
    }
}
