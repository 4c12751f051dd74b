// The declaration in the header registers the receiver; this file builds it into its library.
#include "tables/authoring/ZindleUserReciever.h"
