// The commands inside the windows the program opens that only open a window: pressed and left
// without OK, they change nothing. Each names the window it sits in, its control, the window it
// opens and what the user gives first.
#include "mainwindow/CommandLayer.h"

namespace commands {

namespace {

Command In(const char* owner, const char* control, const char* opens, Given given = Given::Nothing, const char* grid = "") {
    Command c;
    c.name = std::string(owner) + "." + control;
    c.windowOnly = true;
    c.trigger = Trigger::Inner;
    c.owner = owner;
    c.control = control;
    c.opens = opens;
    c.given = given;
    c.grid = grid;
    return c;
}

Command Beside(Command c) {
    c.beside = true;
    return c;
}

std::vector<Command> Build() {
    return {
        // The catalogue manager: a new catalogue, and for the catalogue chosen in its list its
        // change, copy and update. The difference copy closes the manager after it.
        In("TpFrmKatVerwaltung", "pBBneu", "TpFrmKatNeu"),
        In("TpFrmKatVerwaltung", "pBBaendern", "TpFrmKatAendern", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBkopieren", "TpFrmKatKopieren", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBaktuali", "TpFrmKatAktualisieren", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBDifferenz", "TpFrmKatKopierenDiff", Given::Row, "pAdvSGKat"),
        // The tenants' window: a new tenant's form.
        In("TpFrmMandEroeffnen", "pBBneu", "TpFrmMandNeu"),
        // The slip advertising editor's pictures.
        In("TpFrmEsrWerbung2", "pMainMenuBild", "TpFrmEsrBilder"),
        // The text blocks' search and replace, beside the text.
        Beside(In("TpFrmTextbau", "ToolButton24", "SearchReplace")),
    };
}

}  // namespace

const std::vector<Command>& Inner() {
    // Built once from a table that never changes while the program runs.
    static const std::vector<Command> inner = Build();
    return inner;
}

}  // namespace commands
