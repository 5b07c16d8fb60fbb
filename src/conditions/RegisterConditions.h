#pragma once
// The master tables of the commercial conditions offer their dialogs to the main window by class name.
void RegisterConditionForms();   // VAT rates, discount tables and texts, currencies, payment conditions
void RegisterTextBlockForms();   // text blocks and their search
