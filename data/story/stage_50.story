# Stage 50: a soldier brings news that the kingdom's last defensive wall has fallen. Robin goes back
# himself and sends the hero and Duncan on against the demon king; he leaves the party when the scene ends
# (stages.story). The hero does not speak. Lines: data/texts/story_50.tsv.
scene 50 -

step 1
	player all_idle
	npc npc_soldier_1_show_right
	party_stop
	say right soldier 2 pause white

step 2 say left duncan 1 pause white
step 3 say right soldier 2 show white
step 4 say left duncan 3 show white

# The hero and Duncan turn round to Robin.
step 5
	turn hero
	turn friend_3
	say left robin 2 show cyan

step 6 say left robin 2 show cyan
step 7 say left duncan 1 show white
step 8 say left robin 2 show cyan

# As the button shows, Robin runs off to the left and the soldier follows him.
step 9
	say left duncan 3 show white
	wait 0.5
	next
	npc npc_friend_1_obj_go_left_and_hide
	npc npc_soldier_1_go_left

# They turn back to the road.
step 10
	turn hero
	turn friend_3
	say left duncan 2 show white
