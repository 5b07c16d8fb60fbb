#pragma once
// The address master offers its windows to the main window by class name.
void RegisterAddressForms();
// The article windows (article, mask settings, search, price change, totals).
void RegisterArticleForms();
