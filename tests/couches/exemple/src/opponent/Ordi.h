#pragma once

// The opponent's header, which needs no other layer.
