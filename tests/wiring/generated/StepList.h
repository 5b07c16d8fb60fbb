#pragma once
// A user's working day as a list of steps, made from a seed before the walk starts: each step names
// what the user reads (a document's short name, a field's name, a command's name), so that the list
// can be printed, read back and replayed. Qt-free: the walk gives the choices it found in the window.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace generated {

enum class Kind { Make, Open, Type, Take, Command, Tab, Print, Tenant, Language, Reopen };

// The kinds of document a walk makes or opens.
enum class DocKind { Offer, Invoice, Regie };

struct Step {
    Kind kind = Kind::Open;
    std::string target;  // a short name, a field's name, a command's name, a tab's name, an article number
    std::string how;     // make: offer/invoice/regie; type: leave/confirm; command: escape/back/ok (its window
                         // left by Escape, by its "Zurück" or by its OK)
    std::string value;   // type: what is typed; make regie: the report's date
    bool operator==(const Step&) const = default;
};

// A field of the leaving walk's table, by its name, and the documents that have it.
struct Field {
    std::string name;
    bool offer = true, invoice = true, regie = true;
    bool demoOfferOnly = false;  // a cell of a position or measurement line of the demo offer
    bool date = false;           // a date typed day first: the generator gives one of its own
    std::string value;           // what the table types
};

// What the walk found that a step can name.
struct Choices {
    std::vector<std::pair<std::string, DocKind>> documents;  // the demo project's, by short name
    std::string demoOffer;                                   // the short name of the demo offer
    std::vector<Field> fields;
    std::vector<std::string> tabs;
    std::vector<std::string> articles;
};

struct Date {
    int day = 1, month = 1, year = 2000;
};

// A command step drawn before the walk names a number, "#n": the walk takes the n-th (modulo their
// count) of the commands the window shows and enables at that moment and the walk can answer so,
// sorted by name, and names it from then on.
bool IsDrawn(const Step& s);
std::size_t DrawnNumber(const Step& s);

// `count` steps from the seed; a typed date never equals `today` in its day, month or year.
std::vector<Step> Generate(std::uint64_t seed, int count, const Choices& choices, const Date& today);

// One line per step, and back ("" on success, else what could not be read).
std::string ToText(const Step& s);
std::string ToText(const std::vector<Step>& steps);
std::string Parse(const std::string& text, std::vector<Step>& steps);

// The shortest list found that still fails: chunks and then single steps dropped, each candidate
// kept when `fails` holds for it. `budget` bounds the candidates tried (0: no bound).
std::vector<Step> Shrink(std::vector<Step> steps, const std::function<bool(const std::vector<Step>&)>& fails,
                         int budget);

// A date day first, "dd.mm.yyyy".
std::string DayFirst(const Date& d);

}  // namespace generated
