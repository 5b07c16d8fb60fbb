#pragma once
// Reads the window places that the form-size writer keeps in RududForm.jox (roaming "Rudud"
// folder): one section per window key with Left, Top, Right, Bottom and Maximized.
#include <string>

class JoxForm {
public:
    // Points the shared accessor at RududForm.jox.
    JoxForm();
    // The integer stored; 0 when missing or unreadable.
    int ReadValue(const std::string& section, const std::string& key) const;
    int Left(const std::string& formKey) const;
    int Top(const std::string& formKey) const;
    // Bottom - Top (Right - Left), at least the minimum.
    int Height(const std::string& formKey, int minimum) const;
    int Width(const std::string& formKey, int minimum) const;
    bool HasForm(const std::string& formKey) const;
    // Deletes the file: every window back to its designed place.
    void ResetAll() const;

    // The file, Windows form.
    static std::string FilePath();
};
