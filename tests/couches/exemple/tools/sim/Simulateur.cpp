// "Banc.h" is found in the folder of the bench the simulator links.
#include "Banc.h"
#include "headless/TableVirtuelle.h"
