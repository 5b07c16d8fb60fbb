#include "masterdata/RegisterMasterdata.h"
