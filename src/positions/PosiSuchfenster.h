#pragma once
// The article search window and the catalogue picker beside the positions grid. Both belong to the
// articles, a library above this one: its registration fills these in. Unset, the commands that
// need them tell the user that they are not available yet.
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace posi {

class Positionen;

struct Suchfenster {
    // Creates the search window (not shown yet) over the catalogue, owned by the owner.
    std::function<QDialog*(QWidget* owner, const std::string& katalog)> erzeugen;
    // Its search field.
    std::function<void(QDialog*, const std::string&)> suchtext;
    // Its search field as the number cell is typed into; typed while its list loads, it is what the
    // load searches for.
    std::function<void(QDialog*, const std::string&)> getippt;
    // A cursor key moves its selection (Down, Up, Home, End, Page Down, Page Up).
    std::function<void(QDialog*, int key)> zeileWaehlen;
    // F7 and F11 as its search field takes them.
    std::function<void(QDialog*, int key)> taste;
    // Takes the marked articles into the grid's engine.
    std::function<void(QDialog*)> uebernehmen;
    // Whether the typed number lets Enter take the selected article (a number search takes it
    // only when the typed text is empty or begins the selected article's number or, failing that,
    // its second number).
    std::function<bool(QDialog*, const std::string& getippt)> passt;
    // The number of the article selected in it (empty: none).
    std::function<std::string(QDialog*)> gewaehlt;
    // The related tool articles of an article.
    std::function<void(QDialog*, const std::string& artNr)> werkzeug;
    // Its list filter off.
    std::function<void(QDialog*)> filterAus;
    // The catalogue picker: the number chosen, empty when cancelled.
    std::function<std::string(QWidget* owner)> katalogWaehlen;
    // The search-text window of storing a position as an article: the confirmed text, empty for back.
    std::function<std::string(QWidget* owner, const std::string& artNr, const std::string& vorschlag)> artikelSuchtext;
    // The engine of the grid on screen, for the search window's take-over (set by the grid).
    std::function<Positionen*()> engine;
};

Suchfenster& ArtikelSuchfenster();

}  // namespace posi
