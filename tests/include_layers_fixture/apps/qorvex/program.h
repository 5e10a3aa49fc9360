// On top.
#pragma once

#include "report/cells/cell.h"
#include "report/text/writer.h"
