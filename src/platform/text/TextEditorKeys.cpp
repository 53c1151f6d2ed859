/*
 * Turns keys, typed text and the clipboard into moves of the caret and edits of the field. Text
 * comes in through enter(), which filters it with admitted(), and deletions go through erase();
 * both leave a field that is no input alone and end in edit(). Selecting and copying have no such
 * check and work in any field.
 */
#include "platform/text/TextEditor.h"

#include "platform/text/TextField.h"
#include "platform/text/Utf.h"
#include "platform/text/layout/TextLayout.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zoltary {
namespace {

bool isListed(char16_t unit, std::u16string_view list) {
    // Takes three units for a range and one for a single character: "0-9a-f" is read as 0 to 9,
    // then a to f. A "-" at either end of the list stands for itself.
    for (; !list.empty(); list.remove_prefix(list.size() > 2 && list[1] == u'-' ? 3 : 1)) {
        const char16_t last = list.size() > 2 && list[1] == u'-' ? list[2] : list[0];
        if (list[0] <= unit && unit <= last)
            return true;
    }
    return false;
}

} // namespace

void TextEditor::pressKey(const KeyEvent& key) {
    // While text is being composed, keys do nothing here.
    if (!preedit_.empty())
        return;
    if (const auto position = destination(key))
        select(key.modifiers.shift ? anchor_ : *position, *position);
    else if (key.keyCode == KeyEvent::BACKSPACE || key.keyCode == KeyEvent::DELETE)
        erase(key.keyCode == KeyEvent::DELETE);
    else if (key.keyCode == KeyEvent::ENTER && field_.multiline())
        enter("\n");
    else if (key.modifiers.control)
        runShortcut(key.keyCode);
}

std::optional<int> TextEditor::destination(const KeyEvent& key) const {
    const TextLayout& layout = field_.layout();
    const Rect caret = caretInText();
    const TextLayout::Line& line = layout.lineOf(caret_);
    // Left and right without shift first shrink a selection to its near edge and do not step
    // beyond it.
    const bool collapses = begin() != end() && !key.modifiers.shift;
    switch (key.keyCode) {
    case KeyEvent::LEFT:
        return collapses ? begin() : layout.neighbour(caret_, false);
    case KeyEvent::RIGHT:
        return collapses ? end() : layout.neighbour(caret_, true);
    case KeyEvent::UP:
        // The position just before this line belongs to the line above. Keeping the caret's x
        // holds the column.
        return layout.positionAt({caret.x, layout.lineOf(line.begin() - 1).rect.centre().y});
    case KeyEvent::DOWN:
        return layout.positionAt({caret.x, caret.bottom() + 1});
    case KeyEvent::HOME:
        return key.modifiers.control ? 0 : line.begin();
    case KeyEvent::END:
        return key.modifiers.control ? field_.length() : layout.positionAt({1e4, caret.centre().y});
    default:
        return {};
    }
}

void TextEditor::runShortcut(int keyCode) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (keyCode == 'A') {
        select(0, field_.length());
    } else if (keyCode == 'V') {
        enter(clipboard.text().toStdString());
    } else if ((keyCode == 'C' || keyCode == 'X') && begin() != end()) {
        clipboard.setText(QString::fromStdString(utf16Substring(field_.text(), begin(), end() - begin())));
        if (keyCode == 'X')
            erase(true);
    }
}

void TextEditor::erase(bool forward) {
    if (!field_.isInput())
        return;
    if (begin() == end())
        anchor_ = field_.layout().neighbour(caret_, forward);
    if (begin() != end())
        edit({});
}

void TextEditor::enter(const std::string& text) {
    if (!field_.isInput())
        return;
    setPreedit({}, 0);
    if (text.empty())
        return;
    const auto held = field_.keepAlive();
    const TextInputEvent event(text);
    field_.dispatchEvent(event);
    // Filtered after the event, so the limits count with whatever a listener did to the text or
    // selection.
    if (const std::u16string taken = admitted(toUtf16(text)); !taken.empty() && !event.isDefaultPrevented())
        edit(fromUtf16(taken));
}

std::u16string TextEditor::admitted(std::u16string_view text) const {
    std::u16string taken;
    for (char16_t unit : text) {
        if (unit == u'\t' || (unit == u'\n' && !field_.multiline()))
            unit = u' ';
        // Other control characters are dropped, "\r" among them, so a pasted "\r\n" arrives as one
        // "\n".
        if ((unit >= u' ' || unit == u'\n') && unit != 0x7F && (allowed.empty() || isListed(unit, allowed)))
            taken += unit;
    }
    // The selection is about to go, so its length counts as free: a limit of 10, a length of 8 and
    // 3 selected units leave room for 5.
    const size_t room = std::max(0, maxChars - field_.length() + end() - begin());
    if (maxChars > 0 && taken.size() > room)
        taken.resize(room > 0 && QChar::isLowSurrogate(taken[room]) ? room - 1 : room);
    return taken;
}

void TextEditor::edit(const std::string& text) {
    field_.replaceSelectedText(text);
    showCaret();
    // Sent last, so listeners find the new text and caret in place.
    field_.dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace zoltary
