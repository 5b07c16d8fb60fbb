#pragma once
// The small controls of the converter's window: flat image button, label and link, log view,
// pane splitter and text progress bar. All share the program's light-blue background.
#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QSplitter>
#include <QTextEdit>
#include <QWidget>

inline const QColor kLumvexBackground(227, 246, 253);

// Flat push button with an icon: no frame at rest, raised while hovered, sunken and shifted while pressed;
// a darker copy of the icon while disabled.
class CImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CImageButton(QWidget* parent = nullptr);
    // mode 0 no second icon, -3 a darker copy, -2 a grey copy.
    int AttachIcons(const QIcon& icon, int mode);
    void SetHintText(const QString& text);
    bool Hovered() const { return hover_; }
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QPixmap normal_, second_;
    bool hover_ = false;
};

// Static text painted on the program's background; an ampersand is shown as it stands.
class CLabelStatic : public QLabel {
    Q_OBJECT
public:
    explicit CLabelStatic(const QString& text = {}, QWidget* parent = nullptr);
    void SetBold(bool on);
    void SetCentred(bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    bool bold_ = false;
    bool centred_ = false;
    QColor textColour_ = Qt::black;
};

// A label that opens a web or mail address when clicked.
class CHyperLinkStatic : public CLabelStatic {
    Q_OBJECT
public:
    explicit CHyperLinkStatic(QWidget* parent = nullptr);
    void SetTarget(const QString& address);
    QString Target() const { return target_; }
    bool Visited() const { return visited_; }
    void MarkVisited(bool on);
    // Opens the target; returns the success of the start.
    bool Launch();

protected:
    void mousePressEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QString target_;
    bool visited_ = false;
};

// Read-only log box with a Copy / Select All context menu; keeps Ctrl+A for itself.
class CLogRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit CLogRichEdit(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

// Two-pane splitter: the left pane keeps its width when the window is resized and never goes below its
// minimum; the bar is painted in the program's colour.
class CPaneSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit CPaneSplitter(QWidget* parent = nullptr);
    void SetLeftColumn(int ideal, int minimum);
};

// Progress bar that draws itself and writes its percentage, or its own text, across the bar in the
// contrasting colour on each side.
class CTextProgressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CTextProgressCtrl(QWidget* parent = nullptr);
    void SetRange(int lower, int upper);
    int SetPos(int position);  // returns the previous position
    int Pos() const { return position_; }
    void SetText(const QString& text);
    QString Text() const { return text_; }
    void EnableText(bool on);
    int BarWidth() const { return barWidth_; }
    int RepaintCount() const { return repaints_; }
    QSize sizeHint() const override { return {200, 12}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    int position_ = 0, lower_ = 0, upper_ = 100;
    QString text_;
    bool showText_ = true;
    int barWidth_ = -1;
    int repaints_ = 0;
};

// A message box with the program's title and an OK button.
void LumvexMessage(QWidget* parent, const QString& text, bool warning = false);
