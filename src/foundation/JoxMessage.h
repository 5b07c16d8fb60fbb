#pragma once
// The system's message and question box. Everything it decides (captions by the installation's
// default language, button layout, answers, placement, memo position, countdown) is in plain
// functions here; the window itself is shown by a presenter that the user interface installs at
// program start (foundationui: InstallMessagePresenter). Without a presenter the text is logged
// and the answer is 7.
#include <functional>
#include <string>

class JoxMessage {
public:
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    // set: 1, 764..771, 772; picture: 0 information, 1 question, 2 error, 3 warning;
    // left, top, width, height: the caller's window in screen pixels. 6 for yes, else 7.
    // caption: the window's caption; empty for the box's own.
    static int Show(int set, int picture, const std::string& text, int left, int top, int width, int height,
                    const std::string& caption = {});

    struct Request {
        int set = 1;
        int picture = 0;
        std::string text;  // with the final sign appended
        int left = 0, top = 0, width = 0, height = 0;  // the caller's window
        std::string caption;                            // empty: the box's own caption
    };
    using Presenter = std::function<int(const Request&)>;
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();

    // "?" appended for picture 1, "." for every other, the "?" unless the text already ends in one.
    static std::string TextWithSign(const std::string& text, int picture);

    struct Point { int x = 0; int y = 0; };
    // Centred over the caller, 5000 for a coordinate of 0 or less, then centred on the screen
    // when it would not fit.
    static Point Placement(int left, int top, int width, int height, int screenWidth, int screenHeight);

    struct Captions { std::string yes, no, ok; };
    // "Oui"/"Non" for 0x100C, "Si"/"No" for 0x0810, else "Ja"/"Nein".
    static Captions CaptionsFor(int defaultLanguageId);

    struct Button {
        bool visible = false;
        int x = 0;
        std::string caption;
        int answer = kNo;
    };
    struct Buttons {
        Button right;   // pBrechts
        Button left;    // pBlinks
        bool focusRight = true;
        bool countdown = false;  // set 772
    };
    static Buttons ButtonsFor(int set, const Captions& captions);
    static int RightAnswer(int set);
    static int LeftAnswer(int set);

    // Top of the memo for the number of lines it shows: 55 - 10 x lines, at least 10.
    static int MemoTop(int lines);
    // Every line feed becomes CR LF (a CR LF already there stays as it is).
    static std::string MemoText(const std::string& text);
    // The countdown captions, "( 5 )" .. "( 1 )".
    static std::string CountdownCaption(int n);

    // Window geometry of TpMessagefrm.
    static constexpr int kClientWidth = 395;
    static constexpr int kClientHeight = 187;
};
