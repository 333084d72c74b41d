// The catalogue page of the rewards dialog: a book of item cells, four on each facing page,
// one section per item kind.
#pragma once

#include "shell/rewardsdialog.h"
