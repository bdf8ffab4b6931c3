DROP TABLE IF EXISTS `sub_leagues`;
CREATE TABLE `sub_leagues` (`league_id` INT, `sub_league_id` INT, `name` VARCHAR(50), `abbr` VARCHAR(50), `gender` INT, `designated_hitter` TINYINT, PRIMARY KEY (`league_id`, `sub_league_id`));
insert into `sub_leagues` VALUES (1, 0, 'Only Conference', 'OC', 0, 0);
