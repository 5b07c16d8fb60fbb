#pragma once
// Backups and imports offer their windows to the main window by class name.
void RegisterExchangeForms();
