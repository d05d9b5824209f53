// The tables' names by keys made of their rows' keys (made before the look-up: the build's
// check of the keys reads literals only).
#include "app/Names.h"

#include "words/Words.h"

const std::string& NameOf(const Body& body)
{
    const std::string key = "body." + std::string(body.key);
    return Text(key);
}

const std::string& NameOf(const ForceInfo& force)
{
    const std::string key = "force." + std::string(force.key);
    return Text(key);
}
