#include "foundation/JoxMessage.h"

#include "foundation/JoxLogfile.h"

#include <fmt/format.h>

namespace {
JoxMessage::Presenter presenter;
}

void JoxMessage::SetPresenter(Presenter p) { presenter = std::move(p); }
bool JoxMessage::HasPresenter() { return static_cast<bool>(presenter); }

std::string JoxMessage::TextWithSign(const std::string& text, int picture) {
    // A question whose language text brings its "?" would show it twice, and a notice whose sentence
    // already ends in its full stop two of them. A text ending in ".." (a place for a name or number,
    // "catalogue number ..") still gets its sign.
    if (picture == 1) return !text.empty() && text.back() == '?' ? text : text + "?";
    const bool endsInStop = !text.empty() && text.back() == '.' && (text.size() < 2 || text[text.size() - 2] != '.');
    return endsInStop ? text : text + ".";
}

int JoxMessage::Show(int set, int picture, const std::string& text, int left, int top, int width, int height,
                     const std::string& caption) {
    Request r;
    r.caption = caption;
    r.set = set;
    r.picture = picture;
    r.text = TextWithSign(text, picture);
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    if (!presenter) {
        // No window to show it in (a program without a user interface): the text goes to the log.
        JoxLogfile::WriteLog("JoxMessage", fmt::format("{} {}", set, picture), r.text);
        return kNo;
    }
    const int answer = presenter(r);
    return answer == kYes ? kYes : kNo;
}

JoxMessage::Point JoxMessage::Placement(int left, int top, int width, int height, int screenWidth, int screenHeight) {
    Point p;
    p.x = width >= 401 ? left + (width - 400) / 2 : left;
    p.y = height >= 206 ? top + (height - 205) / 2 : top;
    if (p.x <= 0) p.x = 5000;
    if (p.y <= 0) p.y = 5000;
    if (p.x + 405 > screenWidth) p.x = (screenWidth - 400) / 2;
    if (p.y + 205 > screenHeight) p.y = (screenHeight - 205) / 2;
    return p;
}

JoxMessage::Captions JoxMessage::CaptionsFor(int defaultLanguageId) {
    if (defaultLanguageId == 0x100C) return {"Oui", "Non", "OK"};
    if (defaultLanguageId == 0x0810) return {"Si", "No", "OK"};
    return {"Ja", "Nein", "OK"};
}

int JoxMessage::RightAnswer(int set) {
    return (set == 764 || set == 765 || set == 770 || set == 771) ? kYes : kNo;
}

int JoxMessage::LeftAnswer(int set) { return (set >= 766 && set <= 769) ? kYes : kNo; }

JoxMessage::Buttons JoxMessage::ButtonsFor(int set, const Captions& c) {
    Buttons b;
    b.right.answer = RightAnswer(set);
    b.left.answer = LeftAnswer(set);
    b.right.x = 184;
    b.left.x = 80;
    switch (set) {
    case 1:
    case 772:
        b.right = {true, 120, c.ok, kNo};
        b.focusRight = true;
        b.countdown = set == 772;
        break;
    case 764: case 770: case 765: case 771:
        b.right.visible = b.left.visible = true;
        b.right.caption = c.yes;
        b.left.caption = c.no;
        b.focusRight = set == 764 || set == 770;
        break;
    case 766: case 768: case 767: case 769:
        b.right.visible = b.left.visible = true;
        b.right.caption = c.no;
        b.left.caption = c.yes;
        b.focusRight = set == 767 || set == 769;
        break;
    default:
        // Unknown sets show no button: only the close box remains, which answers 7.
        break;
    }
    return b;
}

int JoxMessage::MemoTop(int lines) {
    const int top = 55 - 10 * lines;
    return top < 10 ? 10 : top;
}

std::string JoxMessage::MemoText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string JoxMessage::CountdownCaption(int n) { return "( " + std::to_string(n) + " )"; }
