{
  "specialDate": [
    {"date": "2026-12-24", "title": "Christmas Eve", "message": "Double coins all day"}
  ],
  "regularDate": [
    {"type": "weekly", "date": "6", "title": "Saturday Spins", "message": "Free spins every Saturday"}
  ],
  "androidGameConfigAssetBundlePath": "bundles/gameconfig",
  "iOSgameConfigAssetBundlePath": "bundles/gameconfig",
  "iOSMinSupportVersion": "1.0.0",
  "iOSCurrentSupportVersion": "1.0.0",
  "androidMinSupportVersion": "1.0.0",
  "androidCurrentSupportVersion": "1.0.0",
  "iOSAppUpdateURL": "https://apps.apple.com/app/id0000000000",
  "androidAppUpdateURL": "https://play.google.com/store/apps/details?id=com.quillamor.slots",
  "maintenance": {"isMaintenance": "false", "title": "Maintenance", "message": "We are polishing the reels. Back soon!"}
}
