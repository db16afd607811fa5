#pragma once
// UIInputField: a one-line text entry. A click focuses it (and starts text input); typed
// text is appended, Backspace removes the last character, Enter or a click elsewhere ends the
// edit and calls onEndEdit with the text. It shows its text in `textComponent`, if set.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class UIText;

enum class InputContentType {
    Standard,
    IntegerNumber,  // digits, with one '-' allowed in front
};

class UIInputField final : public Component {
  public:
    std::string text;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: no limit; counts UTF-8 characters
    bool interactable = true;
    Ref<UIText> textComponent;
    std::function<void(const std::string&)> onEndEdit;

    bool IsFocused() const { return focused_; }

    void Update() override;  // mirrors `text` into textComponent

  private:
    friend class UiSystem;
    void Focus();
    void EndEdit();
    void Type(const std::string& utf8);
    void Backspace();

    bool focused_ = false;
};

}  // namespace engine
