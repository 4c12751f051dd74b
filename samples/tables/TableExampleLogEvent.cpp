// Zindle Code Gen
// OverWrite : True
// The declaration in the header registers the table asset; this file builds it into its library.
#include "samples/tables/TableExampleLogEvent.h"
