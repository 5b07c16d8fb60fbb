#pragma once
// The demo tenant's price catalogue: a dozen painter's articles, entered in the catalogue index
// and made the main catalogue, so that articles can be picked into a position on a first start.

namespace tools {

// Creates the catalogue in the active tenant when the index has no row of its number yet, fills
// it and makes it the main and the current catalogue, after the factory settings of every missing
// group (which would otherwise replace that choice at the first start). False with a message on
// stderr when a step fails.
bool DemoKatalogAnlegen();

}  // namespace tools
