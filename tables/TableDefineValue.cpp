// The declaration in the header registers the table asset; this file builds it into its library.
#include "tables/TableDefineValue.h"
