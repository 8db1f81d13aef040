/*
 * Defines the shared pointer, null until something assigns a context.
 */
#include "rootcontext.h"

QPointer<QQmlContext> rootContext;
