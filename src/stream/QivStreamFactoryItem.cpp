/*
 * Ties the protocol's address to the video element that the media factory creates for it.
 */
#include "stream/QivStreamFactoryItem.h"

#include "stream/QivStreamVideoElement.h"

namespace orvelin {

QivStreamFactoryItem::QivStreamFactoryItem()
    : MediaFactoryItem{ITEM_ID, claims, [] { return std::make_unique<QivStreamVideoElement>(); }}
{}

bool QivStreamFactoryItem::claims(const MediaResource &resource)
{
    // Only the beginning has to match; the address may go on after it.
    return resource.url.startsWith(RESOURCE_IDENT_V4);
}

} // namespace orvelin
