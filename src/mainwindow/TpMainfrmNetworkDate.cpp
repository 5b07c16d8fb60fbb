#include "mainwindow/NetworkDate.h"
#include "mainwindow/TpMainfrm.h"

std::string TpMainfrm::QueryNetworkDate() { return network_date::Query(network_date::ConfiguredServer()); }

// The developer button: asks the time server and keeps nothing of the answer.
void TpMainfrm::pTBnep1Click(QObject*) { QueryNetworkDate(); }
