#pragma once
// The address master offers its windows to the main window by class name.
void RegisterAddressForms();
void RegisterCatalogueForms();
void RegisterArticleForms();
