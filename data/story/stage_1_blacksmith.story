# Stage 1: a man cut off from town by the monsters turns out to be the blacksmith, who offers to mend the
# hero's broken weapon. His forge opens when the scene ends (stages.story). Lines: data/texts/story_1.tsv.
scene 1 blacksmith

step 1
	npc npc_blacksmith_show_right
	player all_idle
	party_stop
	bubble left
	plate left player
	wait 0.1
	talk 1
	line left 1
	wait 0.5
	next

step 2
	bubble right
	plate right ?
	wait 0.1
	talk 2
	line right 2
	wait 0.5
	next

step 3
	bubble left
	plate left player
	talk 2
	line left 3
	wait 0.5
	next

step 4
	bubble right
	plate right ?
	talk 3
	line right 4
	wait 0.5
	next

step 5
	bubble left
	plate left player
	talk 2
	line left 5
	wait 0.5
	next

step 6
	bubble right
	plate right ?
	talk 1
	line right 6
	wait 0.5
	next

step 7
	bubble right
	plate right ?
	talk 2
	line right 7
	wait 0.5
	next

# Named at last, he sets to work on the spot while he speaks.
step 8
	bubble right
	plate right blacksmith
	talk 2
	line right 8
	npc npc_blacksmith_ani_work
	wait 0.5
	next

step 9
	bubble left
	plate left player
	talk 2
	line left 9
	wait 0.5
	next

step 10
	bubble left
	plate left player
	talk 1
	line left 10
	wait 0.5
	next
