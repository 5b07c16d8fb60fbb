/*
 * Turns a seed into a list of steps, writes such a list as text, reads it back, and cuts a failing
 * list down. The generator keeps a small model of the day, the documents known so far and which
 * one is open, so that a step needing a document comes after one that opens it. Writing and
 * parsing share one table of words and one order of words per kind, so they must change together.
 * The shrinking knows nothing of what a step means: it drops runs of steps and asks its callback
 * whether the rest still fails.
 */
#include "StepList.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace generated {
namespace {

// The engine's raw output and a modulo of our own: the standard distributions may differ between
// libraries, and a seed must give the same list everywhere.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(engine_() % n); }
    // The list must not be empty: below(0) gives 0, and v[0] would then be out of range. Generate
    // checks its lists for this before it draws from them.
    template <class T>
    const T& of(const std::vector<T>& v) { return v[below(v.size())]; }

private:
    std::mt19937_64 engine_;
};

struct Doc {
    std::string kbez;
    DocKind kind;
};

const char* KindName(Kind k) {
    switch (k) {
    case Kind::Make: return "make";
    case Kind::Open: return "open";
    case Kind::Type: return "type";
    case Kind::Take: return "take";
    case Kind::Command: return "command";
    case Kind::Tab: return "tab";
    case Kind::Print: return "print";
    case Kind::Tenant: return "tenant";
    case Kind::Language: return "language";
    case Kind::Reopen: return "reopen";
    }
    return "?";
}

// The demo offer's own cells go by the short name alone; the three flags per kind are not looked
// at for them.
bool Fits(const Field& f, const Doc& d, const std::string& demoOffer) {
    if (f.demoOfferOnly) return d.kbez == demoOffer;
    return d.kind == DocKind::Offer ? f.offer : d.kind == DocKind::Invoice ? f.invoice : f.regie;
}

// A part that is not today's: another value of the range [from, from + span).
int Other(Draw& draw, int from, int span, int today) {
    // One number is drawn whether or not it hits today's, so the day a seed runs on changes its
    // dates but not its steps. A hit moves on by one and wraps at the end: month 12 drawn in
    // December gives 1 + (12 - 1 + 1) % 12 = 1. The span must be at least 2 for another value to
    // exist.
    int v = from + static_cast<int>(draw.below(static_cast<std::size_t>(span)));
    return v == today ? from + (v - from + 1) % span : v;
}

Date OtherDate(Draw& draw, const Date& today) {
    // Days up to 28 are in every month; the years around the demo's, never today's.
    Date d;
    d.day = Other(draw, 1, 28, today.day);
    d.month = Other(draw, 1, 12, today.month);
    d.year = Other(draw, 2021, 6, today.year);
    return d;
}

}  // namespace

bool IsDrawn(const Step& s) {
    return s.kind == Kind::Command && s.target.size() > 1 && s.target[0] == '#' &&
           s.target.find_first_not_of("0123456789", 1) == std::string::npos;
}

// A step that is not drawn gives 0, as "#0" does; IsDrawn tells the two apart.
std::size_t DrawnNumber(const Step& s) { return IsDrawn(s) ? std::stoul(s.target.substr(1)) : 0; }

std::string DayFirst(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
    return buf;
}

std::vector<Step> Generate(std::uint64_t seed, int count, const Choices& choices, const Date& today) {
    Draw draw(seed);
    std::vector<Doc> docs;
    for (const auto& [kbez, kind] : choices.documents) docs.push_back({kbez, kind});
    // The open document is an index, not a pointer, since docs grows while the day is made; -1
    // means none is open.
    int open = -1, made = 0;
    // Each kind's share of the day, in hundredths.
    struct Share {
        Kind kind;
        int weight;
    };
    static constexpr Share kShares[] = {{Kind::Make, 7},  {Kind::Open, 10}, {Kind::Type, 34},   {Kind::Take, 8},
                                        {Kind::Command, 12}, {Kind::Tab, 10}, {Kind::Print, 6}, {Kind::Tenant, 3},
                                        {Kind::Language, 3}, {Kind::Reopen, 7}};
    int total = 0;
    for (const Share& s : kShares) total += s.weight;
    std::vector<Step> steps;
    while (static_cast<int>(steps.size()) < count) {
        // The number is carried through the shares, less each one passed: 20 leaves 13 after Make
        // and 3 after Open, which is below Type's 34, so Type is chosen.
        int at = static_cast<int>(draw.below(static_cast<std::size_t>(total)));
        Kind kind = Kind::Open;
        for (const Share& s : kShares) {
            if (at < s.weight) {
                kind = s.kind;
                break;
            }
            at -= s.weight;
        }
        // A step that needs an open document opens one first.
        const bool needsOpen = kind == Kind::Type || kind == Kind::Take || kind == Kind::Tab || kind == Kind::Print ||
                               kind == Kind::Reopen;
        if (needsOpen && open < 0) kind = Kind::Open;
        // Reads docs[open] and so must follow the line above, which has already turned a Take
        // without an open document into an Open.
        if (kind == Kind::Take && docs[open].kind == DocKind::Regie) kind = Kind::Type;
        if (kind == Kind::Make && made >= 4) kind = Kind::Open;
        Step s;
        s.kind = kind;
        switch (kind) {
        case Kind::Make: {
            // These two tables and DocKind must keep the same order, as k indexes both and is cast
            // to the kind.
            static constexpr const char* kHow[] = {"offer", "invoice", "regie"};
            static constexpr const char* kPrefix[] = {"GO-", "GR-", "GT-"};
            const std::size_t k = draw.below(3);
            s.how = kHow[k];
            // One counter serves the three prefixes, so an offer made first and an invoice made
            // second are GO-1 and GR-2.
            s.target = kPrefix[k] + std::to_string(++made);
            if (k == 2) s.value = DayFirst(OtherDate(draw, today));
            docs.push_back({s.target, static_cast<DocKind>(k)});
            open = static_cast<int>(docs.size()) - 1;
            break;
        }
        case Kind::Open:
            open = static_cast<int>(draw.below(docs.size()));
            s.target = docs[open].kbez;
            break;
        case Kind::Type: {
            std::vector<const Field*> fit;
            for (const Field& f : choices.fields)
                if (Fits(f, docs[open], choices.demoOffer)) fit.push_back(&f);
            // This continues the outer while, not the switch: the step is dropped unstored and a
            // new kind drawn, so the list still reaches its count.
            if (fit.empty()) continue;
            const Field& f = *fit[draw.below(fit.size())];
            s.target = f.name;
            s.how = draw.below(2) ? "confirm" : "leave";
            s.value = f.date ? DayFirst(OtherDate(draw, today)) : f.value;
            break;
        }
        case Kind::Take:
            if (choices.articles.empty()) continue;
            s.target = draw.of(choices.articles);
            break;
        case Kind::Command: {
            static constexpr const char* kHow[] = {"escape", "back", "ok"};
            s.target = "#" + std::to_string(draw.below(1000));
            s.how = kHow[draw.below(3)];
            break;
        }
        case Kind::Tab:
            if (choices.tabs.empty()) continue;
            s.target = draw.of(choices.tabs);
            break;
        case Kind::Tenant:
        // The documents stay in the list and can be opened again, but the next step that needs one
        // becomes an Open.
        case Kind::Language: open = -1; break;
        case Kind::Print:
        case Kind::Reopen: break;
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

std::string ToText(const Step& s) {
    std::string line = KindName(s.kind);
    switch (s.kind) {
    case Kind::Make: line += " " + s.how + " " + s.target; break;
    case Kind::Type: line += " " + s.target + " " + s.how; break;
    case Kind::Command: line += " " + s.target + (s.how.empty() ? "" : " " + s.how); break;
    case Kind::Open:
    case Kind::Take:
    case Kind::Tab: line += " " + s.target; break;
    default: break;
    }
    // The value comes last because it may hold spaces; Parse takes the rest of the line for it.
    if (!s.value.empty()) line += " " + s.value;
    return line;
}

std::string ToText(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps) text += ToText(s) + "\n";
    return text;
}

// The list passed in is emptied first. On an error it holds the steps read before the bad line.
std::string Parse(const std::string& text, std::vector<Step>& steps) {
    steps.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so an error names the line as an editor shows it.
        ++number;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line.substr(first));
        std::string word;
        in >> word;
        Step s;
        bool known = false;
        for (Kind k : {Kind::Make, Kind::Open, Kind::Type, Kind::Take, Kind::Command, Kind::Tab, Kind::Print, Kind::Tenant,
                       Kind::Language, Kind::Reopen})
            if (word == KindName(k)) {
                s.kind = k;
                known = true;
            }
        if (!known) return "line " + std::to_string(number) + ": no step \"" + word + "\"";
        // A word that is missing leaves its string empty, which the checks below report; only a
        // command may go without its answer.
        if (s.kind == Kind::Make) in >> s.how >> s.target;
        else if (s.kind == Kind::Type) in >> s.target >> s.how;
        else if (s.kind == Kind::Command) in >> s.target >> s.how;
        else if (s.kind == Kind::Open || s.kind == Kind::Take || s.kind == Kind::Tab) in >> s.target;
        std::string rest;
        std::getline(in, rest);
        if (const std::size_t v = rest.find_first_not_of(' '); v != std::string::npos) s.value = rest.substr(v);
        const bool targeted = s.kind == Kind::Make || s.kind == Kind::Open || s.kind == Kind::Type || s.kind == Kind::Take ||
                              s.kind == Kind::Command || s.kind == Kind::Tab;
        if (targeted && s.target.empty()) return "line " + std::to_string(number) + ": \"" + word + "\" names nothing";
        if (s.kind == Kind::Type && s.how != "leave" && s.how != "confirm")
            return "line " + std::to_string(number) + ": a typed value is left or confirmed, not \"" + s.how + "\"";
        if (s.kind == Kind::Command && !s.how.empty() && s.how != "escape" && s.how != "back" && s.how != "ok")
            return "line " + std::to_string(number) + ": a command's window is left by escape, back or ok, not \"" + s.how + "\"";
        if (s.kind == Kind::Make && s.how != "offer" && s.how != "invoice" && s.how != "regie")
            return "line " + std::to_string(number) + ": no document kind \"" + s.how + "\"";
        steps.push_back(std::move(s));
    }
    return {};
}

// The list given is taken to fail already and is not tried itself; if no shorter one fails, it
// comes back unchanged.
std::vector<Step> Shrink(std::vector<Step> steps, const std::function<bool(const std::vector<Step>&)>& fails, int budget) {
    int tried = 0;
    const auto spent = [&] { return budget > 0 && tried >= budget; };
    // Chunks of a half, a quarter, ... down to single steps; a list that still fails without a
    // chunk is kept and the chunk size stays.
    std::size_t chunks = 2;
    while (steps.size() > 1 && !spent()) {
        // Rounded up, so the last chunk may be shorter: 5 steps in 2 chunks are tried without the
        // first 3, then without the last 2.
        const std::size_t size = (steps.size() + chunks - 1) / chunks;
        bool dropped = false;
        for (std::size_t from = 0; from < steps.size() && !spent(); from += size) {
            std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(from));
            candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), from + size)),
                             steps.end());
            ++tried;
            if (fails(candidate)) {
                steps = std::move(candidate);
                dropped = true;
                // The positions belong to the longer list, so the pass starts afresh on the
                // shortened one.
                break;
            }
        }
        if (dropped) {
            // One chunk fewer keeps the size: 8 steps in 4 chunks become 6 in 3, still 2 each.
            // Below 2 the single chunk would be the whole list.
            chunks = std::max<std::size_t>(2, chunks - 1);
            continue;
        }
        // Each single step was left out in turn and none could go, so finer chunks do not exist.
        if (size == 1) break;
        // Capped at the number of steps, so that the size comes down to 1: 5 steps go through 2, 4
        // and 5 chunks, of 3, 2 and 1 steps.
        chunks = std::min(steps.size(), chunks * 2);
    }
    return steps;
}

}  // namespace generated
