#pragma once
// The sample project of the demo tenant: a project with an offer and an invoice, their headers,
// texts and addresses, and the addresses in the address master, so a new user opens a real
// document. Written into the active tenant's data folder; does nothing when the project table
// already holds a project.
namespace beispieldaten {
bool BeispielProjektAnlegen();
}
