# Everything the client needs to know about the outside world is fixed at build time.
set(ZENTROVA_API_BASE_URL "https://api.zentrova.example/api" CACHE STRING "REST base address (path ends in /api)")
set(ZENTROVA_MEDIA_BASE_URL "https://api.zentrova.example/media" CACHE STRING "Base address of stored media (path ends in /media)")
set(ZENTROVA_IP_LOOKUP_URL "https://api.ipify.org?format=json" CACHE STRING "Public IP lookup answering JSON with \"ip\"")
set(ZENTROVA_IP_LOOKUP_TIMEOUT_MS "2000" CACHE STRING "Upper bound on the start-up IP lookup, in milliseconds")
# The first window waits for the lookup, so a service that accepts and never answers holds it back
# for the whole bound. Build folders made when the bound was 5 seconds take the shorter one.
if(ZENTROVA_IP_LOOKUP_TIMEOUT_MS STREQUAL "5000")
    set_property(CACHE ZENTROVA_IP_LOOKUP_TIMEOUT_MS PROPERTY VALUE "2000")
endif()

set(ZENTROVA_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version sent to the update check")
set(ZENTROVA_APP_BUILD_NUMBER "1" CACHE STRING "Application build number sent to the update check")

set(ZENTROVA_COURSE_PAGE_BASE_URL "https://www.zentrova.example/course-details/" CACHE STRING "Course page of the web site (path ends in /course-details/); the course id is appended")
set(ZENTROVA_SOCIAL_PROFILE_URL "https://social.zentrova.example/zentrova" CACHE STRING "Social-network profile page")
set(ZENTROVA_VIDEO_CHANNEL_URL "https://video.zentrova.example/@zentrova" CACHE STRING "Video channel page")
set(ZENTROVA_PHOTO_PAGE_URL "https://photos.zentrova.example/zentrova" CACHE STRING "Photo page")
set(ZENTROVA_SUPPORT_PHONE_URL "tel:+910000000000" CACHE STRING "Support telephone link")
set(ZENTROVA_SUPPORT_EMAIL_URL "mailto:support@zentrova.example" CACHE STRING "Support e-mail link")
set(ZENTROVA_SUPPORT_PHONE_TEXT "+91 00000 00000" CACHE STRING "Support telephone number as shown, the same number as the telephone link")
set(ZENTROVA_SUPPORT_ADDRESS "4th Floor, Lakeview Towers, Sector 21, Gurugram 122016, India" CACHE STRING "Postal address shown on the contact pages")
# The chat opens with the telephone row's number, in international form without the plus sign.
string(REGEX REPLACE "^tel:\\+?" "" ZENTROVA_SUPPORT_NUMBER "${ZENTROVA_SUPPORT_PHONE_URL}")
set(ZENTROVA_SUPPORT_CHAT_URL "https://wa.me/${ZENTROVA_SUPPORT_NUMBER}" CACHE STRING "Support chat link, a chat with the number of the telephone link")
# Build folders made when the chat link opened no number at all take the one that does.
if(ZENTROVA_SUPPORT_CHAT_URL STREQUAL "https://chat.zentrova.example/zentrova")
    set_property(CACHE ZENTROVA_SUPPORT_CHAT_URL PROPERTY VALUE "https://wa.me/${ZENTROVA_SUPPORT_NUMBER}")
endif()

set(ZENTROVA_PUSH_APP_NAME "zentrova" CACHE STRING "Push-message service application name")
set(ZENTROVA_PUSH_API_KEY "" CACHE STRING "Push-message service API key")
set(ZENTROVA_PUSH_APP_ID "" CACHE STRING "Push-message service application id")
set(ZENTROVA_PUSH_SENDER_ID "" CACHE STRING "Push-message service sender number")
set(ZENTROVA_PUSH_PROJECT_ID "" CACHE STRING "Push-message service project id")

set(ZENTROVA_KEYCHAIN_SERVICE "zentrova-student" CACHE STRING "Service name of the protected credential store entries")
