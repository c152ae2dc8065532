/*
 * Builds the log lines for Singleton, putting the readable class name into each. Cases in which
 * Instance can still return an object, and the application's quit, are warnings; the others, which
 * end in a null instance, are errors.
 */
#include "core/singleton_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace singleton_log {

// Turns a name such as 12AudioManager into AudioManager, and falls back to the raw name when
// demangling fails.
std::string typeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc that the caller owns, so the deleter must be free,
  // not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void quitting(const std::type_info& type) {
  engine::log::warning("El cierre de la aplicación ha eliminado el Singleton de tipo " + typeName(type) +
                       ".No se creará de nuevo, devolviendo null.");
}

void duplicates(const std::type_info& type) {
  engine::log::warning("Se ha encontrado más de una instancia del Singleton de tipo " + typeName(type) +
                       " a la vez. Manteniendo la primera y destruyendo las demás.");
}

void noAttribute(const std::type_info& type) {
  engine::log::error("No se ha definido el atributo de plantilla para el Singleton de tipo " + typeName(type) + ".");
}

void emptyTemplateName(const std::type_info& type) {
  engine::log::error("El nombre de la plantilla está vacío para el Singleton de tipo " + typeName(type) + ".");
}

// Reached both when the template does not exist and when instantiating it returns nothing.
void templateNotFound(const std::string& templateName, const std::type_info& type) {
  engine::log::error("No se ha encontrado la plantilla " + templateName +
                     " en los recursos para el Singleton de tipo " + typeName(type) + ".");
}

void componentAdded(const std::type_info& type, const std::string& templateName) {
  engine::log::warning("La plantilla " + templateName + " no tiene ningún componente de tipo " + typeName(type) +
                       "; se crea uno.");
}

// Logged before the class state is touched, since that state lives in the world.
void noWorld(const std::type_info& type) {
  engine::log::error("No hay ningún mundo en marcha para el Singleton de tipo " + typeName(type) + ".");
}

}  // namespace singleton_log
