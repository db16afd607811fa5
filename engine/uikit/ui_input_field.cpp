/*
 * Edits a field's text by whole UTF-8 characters, never splitting one. UiSystem drives it: Focus
 * opens an edit, Type and Backspace change the text, and EndEdit closes it and reports the text.
 */
#include "engine/uikit/ui_input_field.h"

#include <cctype>

#include "engine/uikit/ui_text.h"

namespace engine {

namespace {
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

// The characters of `typed` that the field takes, appended to `text`.
void Accept(std::string& text, const std::string& typed, InputContentType type, int limit) {
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        while (i + len < typed.size() && IsContinuationByte(typed[i + len])) ++len;
        const std::string ch = typed.substr(i, len);
        i += len;
        // Counted again for each character, as the text grows. A full field drops the rest of the
        // input, while a refused character below is just skipped.
        if (limit > 0 && CharacterCount(text) >= limit) return;
        if (type == InputContentType::IntegerNumber) {
            const bool digit = len == 1 && std::isdigit(static_cast<unsigned char>(ch[0]));
            // Typing "-12-3" into an empty field leaves "-123".
            const bool sign = ch == "-" && text.empty();
            if (!digit && !sign) continue;
        }
        text += ch;
    }
}
}  // namespace

void UIInputField::Update() {
    if (UIText* shown = textComponent.get()) shown->text = text;
}

void UIInputField::Focus() {
    focused_ = true;
}

void UIInputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the callback, so an EndEdit called from within it returns at once.
    focused_ = false;
    if (onEndEdit) onEndEdit(text);
}

void UIInputField::Type(const std::string& utf8) {
    Accept(text, utf8, contentType, characterLimit);
}

void UIInputField::Backspace() {
    if (text.empty()) return;
    // Walks back to the character's first byte, so a two-byte "é" goes whole.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    text.erase(end);
}

}  // namespace engine
