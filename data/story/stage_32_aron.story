# Stage 32: Aron steps out of the party to look elsewhere for his comrades and promises to come back with
# help; the hero tells him not to get lost, Aron runs off, and Robin's remark on the fine companion the
# hero has had proves to the hero how popular he is. Aron leaves the party in the end (stages.story).
# Lines: data/texts/story_32.tsv.
scene 32 aron

# Aron comes forward from his place behind the hero once the party stands in its idle.
step 1
	player all_idle
	npc npc_friend_4_show_left
	party_stop
	say right aron 3 1 pause

step 2 say right aron 1 show
step 3 say left player 1 pause center

step 4 say right aron 2 show

# The button comes first, and Aron runs off as it shows.
step 5
	center
	say left player 3 show
	wait 0.5
	next
	npc npc_friend_4_obj_go_right_and_hide

# The hero turns to Robin behind him, and back once his own line is out.
step 6
	show left
	turn hero
	plate left robin
	colour left cyan
	talk 2
	line left 6
	wait 0.5
	next

step 7
	center
	say left player 1 show white
	wait 0.5
	turn hero
	next
