#pragma once
// Fills the text widget on its object with the localized text of `key`, before the first frame
// and again whenever a newer document brings other texts.
#include <string>

#include "platform/scene/component.h"

namespace platform {
class Label;
}

namespace Corvane {

enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

class StelloxLocalizationText : public platform::Component {
public:
    std::string key;  // authored
    TextTransformation textTransformation = TextTransformation::AsIs;

    void Refresh();

protected:
    void OnFirstFrame() override;

private:
    bool _subscribed = false;
};

// Upper or lower case for Latin, Greek and Cyrillic letters; other scripts have no case.
std::string TransformText(const std::string& aText, TextTransformation aTransformation);

} // namespace Corvane
