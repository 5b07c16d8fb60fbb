#pragma once
// Installs the message window TpMessagefrm as the presenter of JoxMessage::Show. Every program
// with a user interface calls it once at start, after creating its QApplication.
void InstallMessagePresenter();
