#include "conditions/RegisterConditions.h"
