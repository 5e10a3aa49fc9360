// Below everything.
#pragma once
