#pragma once
// The report engine's own words in the language of [Orvel Rudud] "Sprache": German for "de" or
// none, French for "fr"; with any other language the engine keeps the words it was designed with.
#include <string>

void DruckEngineSprache(const std::string& sprache);
