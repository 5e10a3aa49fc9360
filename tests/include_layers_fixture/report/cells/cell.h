// Uses a layer two below, through report/text.
#pragma once

#include "report/text/writer.h"
#include "source/base.h"
