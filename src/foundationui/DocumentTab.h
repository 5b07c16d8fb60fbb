#pragma once
// A tab of the open document, placed by the main window on its page control. Each subsystem's tab
// is a class of its own that creates its controls under their names in a four-column grid, in the
// order of its control list, and lists them for the set-up by name.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class QTabWidget;

class DocumentTab : public QWidget {
    Q_OBJECT
public:
    DocumentTab(const char* name, QWidget* parent);
    // The tab's controls by name, in creation order.
    const std::vector<std::pair<std::string, QObject*>>& Controls() const { return controls_; }

protected:
    template <class T>
    T* Place(T* control, const char* name) {
        Adopt(control, name);
        return control;
    }

private:
    void Adopt(QWidget* control, const char* name);
    QGridLayout* grid_ = nullptr;
    std::vector<std::pair<std::string, QObject*>> controls_;
};

// Shows or hides a page's tab. Only a change reaches the tab bar: a tab set to the visibility it
// has makes the bar forget the new layout an earlier change left for its next showing, and the
// tabs after the one shown again stay without a place, out of the user's reach. The bar of the
// pages shortens its captions rather than scroll them.
void ShowPage(QTabWidget* pages, QWidget* page, bool visible);

// Member declaration and creation of one entry of a tab's control list X(type, name).
#define DOCUMENT_TAB_DECLARE(type, name) type* name = nullptr;
#define DOCUMENT_TAB_MAKE(type, name) name = Place(new type(), #name);
